#pragma once
// The speed-up dialog of a queue. This is its least form: it keeps which queue it was opened
// for and its times; the goods list, use and buy roads are added with the queue panels.

#include <cstdint>

#include "Core/Dialog/SlideDialog.h"

class ProgressBoostDialog : public SlideDialog {
public:
    ENGINE_CREATE_FUNC(ProgressBoostDialog)

    static constexpr int kDialogType = -39;
    // The kinds of queue it speeds up.
    static constexpr int kKindBuilding = 0;

    bool init() override;
    int getDialogType() override { return kDialogType; }

    // A building queue (kind 0); times in seconds; usedGid −1 when opening.
    void prepareShowBuilding(long long start, long long end, long long originalEnd, int inner, int x, int y,
                             int usedGid);
    // "start", "end", "originalEnd", "inner", "x", "y", "usedGid": prepareShowBuilding.
    void prepareShowWith(const BundleData& args) override;
    void setProgressTime(long long start, long long end, long long originalEnd);

    int getKind() const { return m_kind; }
    int getInner() const { return m_inner; }
    int getX() const { return m_x; }
    int getY() const { return m_y; }
    long long getStartTime() const { return m_start; }
    long long getEndTime() const { return m_end; }
    long long getOriginalEndTime() const { return m_originalEnd; }

private:
    int m_kind = -1;
    int m_inner = 0;
    int m_x = 0;
    int m_y = 0;
    long long m_start = 0;
    long long m_end = 0;
    long long m_originalEnd = 0;
};
