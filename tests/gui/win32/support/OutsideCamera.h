#pragma once
// The camera outside the program, for the pictures of the documentation: the program names a
// window (by its title) and the picture it wants on standard output, one line "PICTURE<TAB>TITLE";
// the camera (tests/gui/win32/take-screenshots, on the X server) takes it and leaves the file
// PICTURE.taken in a folder that both see. Until then the program keeps its windows painted and
// answering, so that the picture shows what the user would see.
//
// Plain C++ types only (a window is a void*, texts are UTF-8), as NativeUser.h.

#include <string>

namespace ferrolin::test {

class OutsideCamera {
public:
    // `folder`: where the camera says that a picture is taken, in Windows form (UTF-8).
    explicit OutsideCamera(std::string folder) : m_folder(std::move(folder)) {}

    // False when the camera has not taken it within 30 seconds.
    bool Take(void* window, const std::string& picture);

private:
    std::string m_folder;
};

}  // namespace ferrolin::test
