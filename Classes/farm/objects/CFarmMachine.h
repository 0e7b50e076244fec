#pragma once

#include "farm/objects/CFarmBuilding.h"

/// What a processing machine is doing.
enum _FarmMachineStatus : int { kFarmMachineIdle = 0, kFarmMachineProcessing = 1 };

/// A processing machine on the map: once open it loops the animation of its queue's state, piles up its finished
/// goods beside it, collects one of them a tap and otherwise opens the machine panel.
class CFarmMachine : public CFarmBuilding {
public:
    static constexpr int kMaxPileIcons = 15;
    static constexpr int kLightCircleTag = 20000;

    static CFarmMachine* create(const Record& mapInfo);

    bool initWithMapInfo(const Record& mapInfo) override;
    bool checkForCollision(engine::Vec2 point) override { return CFarmBuilding::checkForCollision(point); }
    void executeFunc(engine::Vec2 point) override;
    void onClickOut() override { CFarmBuilding::onClickOut(); }
    void animationEnded(neanim::NEAnimNode* node, std::string_view animationName) override;

    const std::string& getAniNameNormal() const { return m_aniNormal; }
    void setAniNameNormal(std::string_view name) { m_aniNormal = name; }
    const std::string& getAniNameProcess() const { return m_aniProcess; }
    void setAniNameProcess(std::string_view name) { m_aniProcess = name; }
    const std::string& getAniNameNormalClick() const { return m_aniNormalClick; }
    void setAniNameNormalClick(std::string_view name) { m_aniNormalClick = name; }
    const std::string& getAniNameProcessClick() const { return m_aniProcessClick; }
    void setAniNameProcessClick(std::string_view name) { m_aniProcessClick = name; }

    /// The machine FID: the building's "SubType".
    int getMachineFID() const { return getSubType(); }
    _FarmMachineStatus getMachineStatus() const { return m_machineStatus; }

    /// Rebuilds the pile of finished goods and the status from the machine's queue.
    void updateMachine();
    void setMachineStatus(_FarmMachineStatus status);
    void refreshMachineStatus(float seconds = 0);
    void addProductLighting(engine::Sprite* sprite);
    void setAnimationDelegate();

    engine::Node* getProductLayer() const { return m_productLayer; }
    engine::Vec2 getProductAnchor() const { return m_productAnchor; }
    const std::vector<engine::Ref<engine::Sprite>>& getProductSprites() const { return m_productSprites; }

    /// Where pile icon `index` stands, from the product anchor; see `updateMachine`.
    static engine::Vec2 pileOffset(int index, float windowWidth);

protected:
    void refreshAniNames() override;

private:
    bool isReady() const;
    void playLoop();

    _FarmMachineStatus m_machineStatus = kFarmMachineIdle;
    std::vector<engine::Ref<engine::Sprite>> m_productSprites;
    engine::Ref<engine::Node> m_productLayer;
    engine::Vec2 m_productAnchor;
    std::string m_aniNormal;
    std::string m_aniProcess;
    std::string m_aniNormalClick;
    std::string m_aniProcessClick;
};
