#pragma once

#include "engine/scene/Node.h"

/// Watches a condition, and shows a pulsing badge on a target while it holds. The caller adds it to its screen.
class CTipUpdateNode : public engine::Node {
public:
    /// The kind that watches the seven-day tasks, whose button makes way for the dog once that is won.
    static constexpr std::string_view kTaskKind = "taskSys";

    static CTipUpdateNode* create(engine::Node* target, std::function<bool()> condition, engine::Vec2 position,
                                  std::string_view kind)
    {
        return engine::create<CTipUpdateNode>(target, std::move(condition), position, kind);
    }

    CTipUpdateNode(engine::Node* target, std::function<bool()> condition, engine::Vec2 position, std::string_view kind);

private:
    void checkFlag();
    void addBadge();
    void makeWayForDog();

    engine::Weak<engine::Node> m_target;
    std::function<bool()> m_condition;
    engine::Vec2 m_badgePosition;
    std::string m_kind;
};
