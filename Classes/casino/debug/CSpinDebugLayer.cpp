/*
 * Two developer overlays put on the running scene: a menu that passes a button's tag to its
 * delegate, and an editor whose text lines become forced cells in CSlotTableDebug. Both load their
 * layout in the constructor and report to the delegate before they take themselves off the scene.
 * The delegates are plain pointers, so a screen must outlive the overlay that it opened.
 */
#include "casino/debug/CSpinDebugLayer.h"

#include "casino/debug/CSlotTableDebug.h"
#include "core/CGameConfig.h"
#include "core/GameUtils.h"
#include "engine/scene/Director.h"

#include <fmt/format.h>

#include <charconv>

using namespace engine;

namespace {
constexpr Size kEditBoxSize{700, 100};
constexpr Vec2 kEditBoxOffset{420, 10};
constexpr float kEditBoxFontSize = 35;
constexpr size_t kEditBoxMaxLength = 40;

// The whole text must be one number: "-1" gives -1, while "", " 1", "1x" and a number too big for
// int give nothing.
std::optional<int> parseNumber(std::string_view text)
{
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}
} // namespace

// The menu

CSpinDebugLayer* CSpinDebugLayer::showSpinDebugLayerWithDelegate(CSpinDebugDelegate* delegate)
{
    // Needs a running scene, since the new layer is hung there at once.
    CSpinDebugLayer* layer = createLayer();
    layer->setDelegate(delegate);
    director().getRunningScene()->addChild(layer);
    return layer;
}

CSpinDebugLayer::CSpinDebugLayer()
{
    setTouchEnabled(true);
    addChild(CGameConfig::createNode("ccb/ui_debug.ccbi", this));
}

void CSpinDebugLayer::bind(SceneBindings& scene)
{
    scene.member("m_spriteBg", m_spriteBg);
    scene.onTap("onDebugSpin", this, &CSpinDebugLayer::onDebugSpin);
}

bool CSpinDebugLayer::onTouchBegan(const Touch& /*touch*/)
{
    removeFromParent();
    return true;
}

void CSpinDebugLayer::onDebugSpin(Node* sender)
{
    // Without a sender the type is 0, which lies outside the staying tags, so the menu closes.
    const int type = sender ? sender->getTag() : 0;
    // The delegate may take the menu off the scene; this reference keeps it alive for the lines
    // after the call.
    const Ref<CSpinDebugLayer> keep = this;
    if (m_delegate)
        m_delegate->onSpinDebugWithType(type);
    if (type < kFirstStayingTag || type > kLastStayingTag)
        removeFromParent();
}

// The cell editor

CSpinDebugEditBox* CSpinDebugEditBox::showSpinDebugEditBoxWithDelegate(CSpinDebugEditBoxDelegate* delegate)
{
    CSpinDebugEditBox* editor = createLayer();
    editor->setDelegate(delegate);
    director().getRunningScene()->addChild(editor);
    return editor;
}

CSpinDebugEditBox::CSpinDebugEditBox()
{
    setTouchEnabled(true);
    addChild(CGameConfig::createNode("ccb/ui_debug_editbox.ccbi", this));
    // The boxes are placed beside the bound labels, so the layout must be loaded first.
    createAllEditBox();
}

void CSpinDebugEditBox::bind(SceneBindings& scene)
{
    scene.member("m_spriteBg", m_spriteBg);
    scene.members("m_label{:02d}", m_labels);
    scene.onTap("onStartSpin", this, &CSpinDebugEditBox::onStartSpin);
}

void CSpinDebugEditBox::createAllEditBox()
{
    for (int i = 0; i < kLines; ++i) {
        Label* label = m_labels[i];
        EditBox* box = EditBox::create(kEditBoxSize, "ui_button_text.png");
        box->setPosition(label->getPosition() + kEditBoxOffset);
        box->setFont("Paint Boy", kEditBoxFontSize);
        box->setTextColor(Color::hex(0xffffff));
        box->setPlaceholder("0:-1;1:-1;2:-1;3:-1;4:-1");
        box->setMaxLength(kEditBoxMaxLength);
        box->setText("0:-1;1:-1;2:-1;3:-1");
        label->getParent()->addChild(box);
        m_editBoxes[i] = box;
    }
}

void CSpinDebugEditBox::onStartSpin()
{
    const Ref<CSpinDebugEditBox> keep = this;
    // During this call the delegate still finds the earlier cells in the table, as the lines are
    // read afterwards.
    if (m_delegate)
        m_delegate->onSpinDebugEditBoxStart();
    for (int i = 0; i < kLines; ++i)
        caculateLableInfo(i, m_editBoxes[i]->getText());
    removeFromParent();
}

// "0:3;4:x;7:2" stores 3 in column 0 and skips the rest, as x is no number and column 7 is off the
// grid. Columns that the text leaves out keep their stored value, and a column given twice takes
// the later one.
void CSpinDebugEditBox::caculateLableInfo(int row, std::string_view text)
{
    for (const std::string& pair : GameUtils::stringSplit(text, ";")) {
        const size_t colon = pair.find(':');
        if (colon == std::string::npos)
            continue;
        const std::optional<int> column = parseNumber(std::string_view(pair).substr(0, colon));
        const std::optional<int> type = parseNumber(std::string_view(pair).substr(colon + 1));
        if (!column || !type || *column < 0 || *column >= CSlotTableDebug::kColumns)
            continue;
        CSlotTableDebug::getInstance()->setEditBoxValue(row, *column, *type);
    }
}
