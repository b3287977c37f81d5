#pragma once

class QWidget;
class ToastHost;

// Puts the app's toast line over a view only when it is asked to: a view shown inside a window that draws
// the toasts itself leaves them to the window.
namespace ConditionalToast {

// The toast line on content when enabled, else nothing.
ToastHost *apply(QWidget *content, bool enabled);

} // namespace ConditionalToast
