#pragma once

#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MenuItem.h"

/// A small round button that opens an event and shows below its picture how long the event still runs. It refreshes
/// itself every tenth of a second for as long as it lives; its size is its picture's.
class CActivityButton : public engine::Node {
public:
    /// A disabled button ignores taps but keeps refreshing.
    void enableButtonState(bool on);

    /// Visibility and remaining time.
    void updateButton();

    engine::MenuItem* getMenuItem() const { return m_item; }
    engine::Label* getTimeLabel() const { return m_label; }

protected:
    CActivityButton(std::string_view picture, float labelHeight);

    virtual void refresh() = 0;
    virtual void onClick() = 0;

    void showTime(int64_t seconds, int format);

private:
    engine::Ref<engine::MenuItem> m_item;
    engine::Ref<engine::Label> m_label;
};

/// Opens the thirty-day tasks activity.
class CTasksActivityButton : public CActivityButton {
public:
    static CTasksActivityButton* create() { return engine::create<CTasksActivityButton>(); }

    CTasksActivityButton();

protected:
    void refresh() override;
    void onClick() override;
};

/// Opens the purchase lottery, or its ladder game while game tickets remain.
class CIapLotteryActivityButton : public CActivityButton {
public:
    static CIapLotteryActivityButton* create() { return engine::create<CIapLotteryActivityButton>(); }

    CIapLotteryActivityButton();

protected:
    void refresh() override;
    void onClick() override;
};
