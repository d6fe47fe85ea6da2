#pragma once

#include "window/textbox/text_box.h"

#include <QString>

namespace vorlind::textbox {

// Tests and benchmarks start from a text put in the box as a fresh box
// holding it would have it: no undo step, the cursor and the view at the
// start. The program's texts always come through edits (typing, a paste, an
// open, Reset), so this way in lives here, not in the box's interface.
struct TextBoxSetUp {
    static void setText(TextBox& box, const QString& text) { box.setPlainText(text); }
};

inline void setText(TextBox& box, const QString& text)
{
    TextBoxSetUp::setText(box, text);
}

} // namespace vorlind::textbox
