#pragma once

#include "engine/scene/Layer.h"
#include "engine/widgets/Label.h"

/// Two texts side by side, each in its own colour: "5" and "/3".
class CCustomLabel : public engine::Layer {
public:
    static CCustomLabel* create() { return engine::create<CCustomLabel>(); }

    CCustomLabel();

    void setlabelInfo(std::string_view text1, engine::Color color1, std::string_view text2, engine::Color color2);

    /// An empty name leaves that font as it is.
    void modifyFnt(std::string_view font1, std::string_view font2);

private:
    engine::Ref<engine::Label> m_first;
    engine::Ref<engine::Label> m_second;
};
