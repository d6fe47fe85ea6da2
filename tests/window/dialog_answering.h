#pragma once

#include <QApplication>
#include <QObject>
#include <QTimer>

#include <functional>

namespace vorlind {

// Answers the next modal dialog of type T to come up with `answer`: a dialog's
// own event loop runs until it is answered, so the answer waits on a timer
// owned by `owner` that looks for it.
template <typename T>
void answerNextDialog(QObject* owner, const std::function<void(T*)>& answer)
{
    auto* poll = new QTimer(owner);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        answer(dialog);
    });
    poll->start();
}

} // namespace vorlind
