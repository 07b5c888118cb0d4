#pragma once
// How the product's own layers (paths, drive map, stand-in store and its tools, script back end,
// viewer) say that an operation did not do its work: the operation returns a Result, which holds
// either what it made or a Failure. A Failure is one line for a person to read, in the words and
// encoding the layer documents, and, where a caller branches on the kind of failure, the layer's
// own code for it (an engine status, the drive-map rule an entry breaks); 0 where there is none.
// The names that Windows and the host give their own results (BOOL, host statuses) stay theirs.

#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace ferrolin {

struct Failure {
    Failure() = default;
    Failure(std::string line, int layerCode = 0) : why(std::move(line)), code(layerCode) {}
    // A layer whose codes are an enum names them as such, here and in Is.
    template <typename Code, typename = std::enable_if_t<std::is_enum_v<Code>>>
    Failure(std::string line, Code layerCode)
        : why(std::move(line)), code(static_cast<int>(layerCode)) {}
    template <typename Code, typename = std::enable_if_t<std::is_enum_v<Code>>>
    bool Is(Code layerCode) const {
        return code == static_cast<int>(layerCode);
    }

    std::string why;
    int code = 0;
};

template <typename T = void>
class [[nodiscard]] Result {
public:
    Result(T value) : m_state(std::in_place_index<0>, std::move(value)) {}
    Result(Failure failure) : m_state(std::in_place_index<1>, std::move(failure)) {}

    bool Ok() const { return m_state.index() == 0; }
    explicit operator bool() const { return Ok(); }

    // The value of a result that is Ok.
    const T& Value() const& { return std::get<0>(m_state); }
    T& Value() & { return std::get<0>(m_state); }
    T&& Value() && { return std::get<0>(std::move(m_state)); }
    const T* operator->() const { return &Value(); }
    T* operator->() { return &Value(); }
    const T& operator*() const& { return Value(); }
    T& operator*() & { return Value(); }

    // The failure of a result that is not Ok.
    const Failure& Fault() const { return std::get<1>(m_state); }
    const std::string& Why() const { return Fault().why; }

private:
    std::variant<T, Failure> m_state;
};

// An operation that makes nothing: success, or why not.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure failure) : m_failed(true), m_failure(std::move(failure)) {}

    bool Ok() const { return !m_failed; }
    explicit operator bool() const { return Ok(); }
    const Failure& Fault() const { return m_failure; }
    const std::string& Why() const { return m_failure.why; }

private:
    bool m_failed = false;
    Failure m_failure;
};

}  // namespace ferrolin
