// SPDX-License-Identifier: GPL-3.0-or-later
#include "beep.h"

#include <QApplication>

#ifdef PAUSARO_HAVE_CANBERRA
#include <canberra.h>
#endif

namespace pausaro::widgets {

void beep()
{
#ifdef PAUSARO_HAVE_CANBERRA
    // One context for the run; created on the first beep, never when sounds are off.
    static ca_context *context = [] {
        ca_context *c = nullptr;
        if (ca_context_create(&c) != CA_SUCCESS)
            return static_cast<ca_context *>(nullptr);
        ca_context_change_props(c, CA_PROP_APPLICATION_NAME, "Pausaro", nullptr);
        return c;
    }();
    if (context
        && ca_context_play(context, 0, CA_PROP_EVENT_ID, "bell", CA_PROP_EVENT_DESCRIPTION, "Time for a break", nullptr)
            == CA_SUCCESS)
        return;
#endif
    QApplication::beep();
}

} // namespace pausaro::widgets
