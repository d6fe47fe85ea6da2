#pragma once

#include <QAccessibleWidget>

namespace vorlind::textbox {

class TextBox;

// What assistive tools see of a text box: an editable, multi-line text.
class TextBoxAccessible : public QAccessibleWidget {
public:
    explicit TextBoxAccessible(TextBox* box);

    [[nodiscard]] QAccessible::State state() const override;
};

// Lets Qt make a TextBoxAccessible for every text box; once is enough.
void installAccessibleFactory();

} // namespace vorlind::textbox
