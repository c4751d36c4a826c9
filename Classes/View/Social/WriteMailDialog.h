#pragma once
// Writing a mail to a player or to the whole union. Its screen comes with its own feature; until
// then it is the least dialog the union screens need: opened by type, it reads "unionMail" and
// "unionName" or "target", "subject" and "content".

#include <string>

#include "Core/Dialog/LeastDialog.h"
#include "Core/Dialog/SlideDialog.h"

class WriteMailDialog : public LeastDialog<SlideDialog, -44> {
public:
    ENGINE_CREATE_FUNC(WriteMailDialog)
    void prepareShowWith(const BundleData& args) override;
    void prepareShow(const std::string& target, const std::string& subject, const std::string& content);
    void prepareShow(bool isUnionMail, const std::string& unionName);

    bool isUnionMail() const { return m_unionMail; }
    const std::string& getTarget() const { return m_target; }

private:
    bool m_unionMail = false;
    std::string m_target;
};
