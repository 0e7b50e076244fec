/*
 * Checks a condition twice a second and keeps a badge child on the target in step with it. The
 * badge is found by its name on each check, so no pointer to it is kept, and the weak target may
 * be destroyed first. For the task kind, having the dog ends the checks for good.
 */
#include "ui/CTipUpdateNode.h"

#include "core/CGameConfig.h"
#include "events/taskchain/CTaskDailySystem.h"
#include "ui/GameUtilsUi.h"
#include "ui/neanim/NEAnimNode.h"

using namespace engine;

namespace {
constexpr float kCheckSeconds = 0.5f;
constexpr std::string_view kBadgeName = "taskBtnTips";
constexpr float kDogScale = 0.6f;
} // namespace

CTipUpdateNode::CTipUpdateNode(Node* target, std::function<bool()> condition, Vec2 position, std::string_view kind)
    : m_target(target), m_condition(std::move(condition)), m_badgePosition(position), m_kind(kind)
{
    schedule(&CTipUpdateNode::checkFlag, kCheckSeconds);
}

void CTipUpdateNode::checkFlag()
{
    if (!m_target)
        return;
    Node* badge = m_target->getChildByName(kBadgeName);
    // Tested ahead of the condition, so that the button makes way even while the condition holds.
    if (m_kind == kTaskKind && CTaskDailySystem::getInstance()->getIsHaveDog()) {
        unschedule(&CTipUpdateNode::checkFlag);
        // The dog may stay on this same target, so the badge has to go first.
        m_target->removeChild(badge);
        makeWayForDog();
    } else if (!m_condition()) {
        m_target->removeChild(badge);
    } else if (!badge) {
        addBadge();
    }
}

void CTipUpdateNode::addBadge()
{
    Node* badge = GameUtils::createWarningBadge();
    badge->setName(kBadgeName);
    badge->setPosition(CGameConfig::autoPosition(m_badgePosition));
    m_target->addChild(badge, std::numeric_limits<int>::max());
}

void CTipUpdateNode::makeWayForDog()
{
    auto* dog = dynamic_cast<neanim::NEAnimNode*>(m_target.get());
    // A target that is not the dog's own animation node is removed whole.
    if (!dog || dog->getName() != "Dog_ani_node")
        return m_target->removeFromParent();
    dog->changeFile("farm_item_86.ani");
    dog->playAnimation("Animation_xunhuan");
    dog->setCurrentAnimationLoop(true);
    // The negative x scale mirrors the dog.
    dog->setScale(-kDogScale, kDogScale);
}
