#include "form1.h"

namespace Torvale {

void Form1::Command1_Click() {}
void Form1::rload() {}
void Form1::rget() {}
void Form1::Command19_Click() {}
void Form1::Command20_Click() {}
void Form1::Command21_Click() {}
void Form1::Command22_Click() {}
void Form1::rcorrect() {}
void Form1::wrong() {}
void Form1::Command16_Click() {}
void Form1::Command17_Click() {}
void Form1::randsaveit() {}

} // namespace Torvale
