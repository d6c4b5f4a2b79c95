#pragma once
// The small control layer of the windows. The program's controls behave as
// follows, and Qt's widgets are adapted to it here, once:
//  - setting a control from code runs its handler at once, exactly as the
//    user's action would, and setting it to the value it already has runs
//    nothing (the handler is whatever is connected to the control's signal,
//    always a direct connection);
//  - emptying or filling a list runs nothing;
//  - positions are set in twips (placement.h);
//  - a computed figure carries its explanation, how it was reached, as plain
//    text: shown as its tooltip when the pointer rests on it and read by
//    screen readers as its description (explanation_tip.h);
//  - everything the mouse can do is also done with the keyboard
//    (keyboard.h), and every control has an Arabic name for screen readers
//    (accessibility.h);
//  - what a window does not show, outside it or under a panel, is hidden
//    (unseen.h).
// A window includes this header for all of them.

#include "ui/controls/accessibility.h"
#include "ui/controls/drop_list.h"
#include "ui/controls/field.h"
#include "ui/controls/frame.h"
#include "ui/controls/keyboard.h"
#include "ui/controls/label.h"
#include "ui/controls/list_box.h"
#include "ui/controls/picture.h"
#include "ui/controls/placement.h"
#include "ui/controls/push_option.h"
#include "ui/controls/text_box.h"
#include "ui/controls/unseen.h"
