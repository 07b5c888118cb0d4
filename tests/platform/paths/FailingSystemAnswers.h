#pragma once
// While it lives, the system's answer about every Unix path that ends with one of the given
// endings fails with the given errno (EIO, as a network share gives), through the existence
// function's seam; the other paths get the system's own answers.

#include <string>
#include <vector>

#include "platform/paths/Existence.h"

namespace ferrolin::test {

class FailingSystemAnswers {
public:
    FailingSystemAnswers(std::vector<std::string> endings, int error) {
        Endings() = std::move(endings);
        Error() = error;
        SetSystemAnswerFault(&Answer);
    }
    ~FailingSystemAnswers() {
        SetSystemAnswerFault(nullptr);
        Endings().clear();
    }
    FailingSystemAnswers(const FailingSystemAnswers&) = delete;
    FailingSystemAnswers& operator=(const FailingSystemAnswers&) = delete;

private:
    static std::vector<std::string>& Endings() {
        static std::vector<std::string> endings;
        return endings;
    }
    static int& Error() {
        static int error = 0;
        return error;
    }
    static int Answer(const std::string& unixPath) {
        for (const std::string& ending : Endings()) {
            if (unixPath.size() >= ending.size() &&
                unixPath.compare(unixPath.size() - ending.size(), ending.size(), ending) == 0) {
                return Error();
            }
        }
        return 0;
    }
};

}  // namespace ferrolin::test
