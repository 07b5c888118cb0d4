/*
 * Does nothing: the Windows host window takes only real window calls.
 */
#include "tests/quorvel/tool/probe/ForeignDatagram.h"

void SendForeignDatagram(ferrolin::HWND, const std::string&) {}
