#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MenuItem.h"
#include "events/taskchain/CTaskDailySystem.h"

/// One card of the seven-day strip: a day's task with its countdown, progress and reward, or the dog card. It reads
/// its unit from the system every time, so a save handed over while it is shown only changes what it shows.
class CTaskUnit : public engine::Layer, public engine::SceneOwner {
public:
    static constexpr int kDogDay = 8;
    static constexpr int kDogUnit = 8;

    static CTaskUnit* createUnit(int day, int unit) { return engine::create<CTaskUnit>(day, unit); }

    CTaskUnit(int day, int unit);

    void setReward(int type, int count);
    void setRestarCost(int type, int count);
    void setLoadingBarPercent(float percent);
    void setFinishTime(int64_t time) { m_finishTime = time; }
    void setOpenState(TaskOpenState state);
    void setDayIcon(std::string_view frameName);
    engine::Size getBgContentSize() const;

    int getUnit() const { return m_unit; }
    TaskOpenState getOpenState() const { return m_state; }
    bool isDogCard() const { return m_unit == kDogUnit; }

protected:
    void onEnter() override;

private:
    void bind(engine::SceneBindings& scene) override;
    void refresh();
    void showActions();
    void showCountdown(bool shown);

    void onMenuItemCollect();
    void onMenuItemRestar();
    void onMenuItemPlayNow();
    void onMenuItemDogCollect();

    /// Whether a tap may still change the chain: it runs and the popup is not closing.
    bool acceptsTaps() const;
    bool payReopening(CData price) const;

    int m_unit = 0;
    int m_day = 0;
    int64_t m_finishTime = -1;
    TaskOpenState m_state = kTaskWaiting;
    engine::Ref<engine::ProgressTimer> m_progressBar;

    engine::Ref<engine::Sprite> sprite_bg;
    engine::Ref<engine::Sprite> sprite_bg_grey;
    engine::Ref<engine::Sprite> sprite_icon_days;
    engine::Ref<engine::Sprite> sprite_coin;
    engine::Ref<engine::Sprite> sprite_ok;
    engine::Ref<engine::Sprite> sprite_restar;
    engine::Ref<engine::Sprite> sprite_cost_icon;
    engine::Ref<engine::Node> node_loading;
    std::array<engine::Ref<engine::Node>, CTaskDailySystem::kUnitCount> node_day;
    engine::Ref<engine::Node> node_continue;
    engine::Ref<engine::Node> node_dog;
    engine::Ref<engine::Node> node_reward;
    engine::Ref<engine::Label> labelTTF_timeRemain;
    engine::Ref<engine::Label> label_load;
    engine::Ref<engine::Label> labelBM_coinNum;
    engine::Ref<engine::Label> label_restar_cost;
    engine::Ref<engine::Label> labelTTF_dogTime;
    engine::Ref<engine::Label> labelTTF_timeTitle;
    engine::Ref<engine::MenuItem> btn_collect;
    engine::Ref<engine::MenuItem> btn_restar;
    engine::Ref<engine::MenuItem> btn_play_now;
    engine::Ref<engine::MenuItem> btn_dog_collect;
};
