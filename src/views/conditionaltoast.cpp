/*
 * Makes a new ToastHost at each enabled call; null when disabled.
 */
#include "views/conditionaltoast.h"

#include "capture/ui/toasthost.h"

namespace ConditionalToast {

ToastHost *apply(QWidget *content, bool enabled)
{
    return enabled ? new ToastHost(content) : nullptr;
}

} // namespace ConditionalToast
