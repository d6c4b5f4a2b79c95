#include "core/numbers/keyfilter.h"

namespace keys {

bool FilterKey(QStringView allowedSet, int &keyCode)
{
    constexpr int Backspace = 8;
    if (keyCode == Backspace)
        return false;
    const bool inSet = keyCode > 0 && keyCode <= 0xFFFF
                       && allowedSet.contains(QChar(static_cast<char16_t>(keyCode)));
    if (inSet)
        return false;
    keyCode = 0;
    return true;
}

} // namespace keys
