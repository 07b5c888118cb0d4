#pragma once
// Sends bytes that are no call of the protocol to the host window, where the system's transport
// can carry such bytes at all: a raw datagram on its socket on Linux; nothing on Windows, whose
// host window takes only real window calls.

#include <string>

#include "platform/window/WindowTypes.h"

void SendForeignDatagram(ferrolin::HWND window, const std::string& bytes);
