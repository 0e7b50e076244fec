#pragma once

#include "engine/input/Keyboard.h"
#include "engine/widgets/Control.h"

namespace engine {

class Label;

/// One line of text to type into, anchored at its middle. A tap gives it the keyboard; every change that the player
/// makes sends `ValueChanged`.
class EditBox : public Control, public TextReceiver {
public:
    /// `background` is a frame or picture file, stretched to the size.
    static EditBox* create(Size size, std::string_view background) { return engine::create<EditBox>(size, background); }

    EditBox(Size size, std::string_view background);

    void setText(std::string_view text);
    const std::string& getText() const { return m_text; }

    /// Shown faintly while there is no text.
    void setPlaceholder(std::string_view text);
    void setFont(std::string_view font, float size);
    void setTextColor(Color color);

    /// In characters.
    void setMaxLength(size_t length);

    void insertText(std::string_view text) override;
    void deleteBackward() override;
    void onFocusChanged(bool focused) override;

protected:
    bool onTouchBegan(const Touch& /*touch*/) override { return true; }
    void onTouchEnded(const Touch& touch) override;
    void onExit() override;

private:
    void edit(std::string_view text);
    void refresh();

    std::string m_text;
    std::string m_placeholder;
    size_t m_maxLength = std::string::npos;
    Ref<Label> m_label;
    Ref<Node> m_caret;
};

} // namespace engine
