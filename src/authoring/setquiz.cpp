#include "form1.h"

namespace Torvale {

void Form1::Command14_Click() {}
void Form1::loadfile() {}
void Form1::questions() {}
void Form1::Command6_Click() {}
void Form1::Command7_Click() {}
void Form1::Command8_Click() {}
void Form1::Command9_Click() {}
void Form1::correct() {}

} // namespace Torvale
