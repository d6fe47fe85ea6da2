#pragma once

#include <QGuiApplication>

namespace vorlind::textbox {

// The hourglass for as long as it lives: while a paste or a drop fetches
// and takes in what may be hundreds of megabytes. Taking in a few bytes is
// over before the pointer could show.
class BusyPointer {
public:
    BusyPointer() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QGuiApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

} // namespace vorlind::textbox
