#include "form1.h"

namespace Torvale {

void Form1::Command25_Click() {}
void Form1::prnt() {}

} // namespace Torvale
