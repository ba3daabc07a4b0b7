#include "form1.h"

namespace Torvale {

void Form1::Command13_Click() {}
void Form1::buttonreset1() {}
void Form1::Command23_Click() {}
void Form1::ebuttonreset1() {}
void Form1::Command11_Click() {}
void Form1::setsaveit() {}

} // namespace Torvale
