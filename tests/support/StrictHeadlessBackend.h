#pragma once
// The headless back end every test drives the window model with: anything it was not told to
// expect (a question, a file dialog or a modal run with nothing queued, an OK box not declared
// with ExpectMessageBox) fails the running test, where a printed line would go by unremarked.

#include <gtest/gtest.h>

#include <string>

#include "gui/headless/HeadlessBackend.h"

namespace ferrolin::test {

class StrictHeadlessBackend : public HeadlessBackend {
public:
    StrictHeadlessBackend()
        : HeadlessBackend([](const std::string& problem) { ADD_FAILURE() << problem; }) {}
};

}  // namespace ferrolin::test
