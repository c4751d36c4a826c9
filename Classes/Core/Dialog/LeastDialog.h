#pragma once
// The shared shape of a dialog whose screens a later feature builds: its dialog type, and what it
// was last asked to show, so the buttons that open it can already be checked. Each such dialog
// derives from this on the base its own screen will have, and is completed in place.

#include <vector>

#include "Core/Dialog/BaseDialog.h"

template <class Base, int Type>
class LeastDialog : public Base {
public:
    static constexpr int kDialogType = Type;

    int getDialogType() override { return Type; }

    // How often prepareShow ran, and the values of its latest run.
    int getPrepareCount() const { return m_prepareCount; }
    const std::vector<int>& getPrepareArgs() const { return m_prepareArgs; }

protected:
    void notePrepare(std::vector<int> args) {
        ++m_prepareCount;
        m_prepareArgs = std::move(args);
    }

private:
    int m_prepareCount = 0;
    std::vector<int> m_prepareArgs;
};
