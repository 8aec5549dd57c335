#pragma once
// The asserter family: a maker formats the message into the shared buffer and
// answers an asserter; the check site fires it with file, line and expression.
#include "Q5X/Exception.h"

namespace Q5X {

template <class E> class AsserterEx;

class Asserter {
public:
    // Shared message buffer: 4096 characters and the terminating NUL.
    static char fLogBuf[4097];

    explicit Asserter(bool disabled) : fDisabled(disabled) {}

    // A stray "%" in a format is a compile error.
    template <class E>
    static AsserterEx<E> MakeAlways(char const* format, ...) __attribute__((format(printf, 1, 2)));
    template <class E>
    static AsserterEx<E> Make(bool condition, char const* format, ...) __attribute__((format(printf, 2, 3)));
    template <class E> static AsserterEx<E> MakeAlways(std::string const& message);

    virtual ~Asserter() = default;
    virtual void handle(char const* file, int line, char const* expression) const = 0;

    bool isDisabled() const { return fDisabled; }

protected:
    bool fDisabled;
};

template <class E>
class AsserterEx : public Asserter {
public:
    explicit AsserterEx(bool disabled) : Asserter(disabled) {}
    ~AsserterEx() override = default;
    void handle(char const* file, int line, char const* expression) const override;
};

// The check site's record: fires the asserter it is assigned.
struct LocalAsserter {
    char const* fFile;
    int fLine;
    char const* fExpression;
    LocalAsserter& operator=(Asserter const& asserter);
};

} // namespace Q5X

#include "kernel/util/Asserter.inl"
