#include "platform/systemsound.h"

#include <QApplication>

namespace varen::platform {

void SystemSound::beep() { QApplication::beep(); }

} // namespace varen::platform
