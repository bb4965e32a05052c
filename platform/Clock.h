#pragma once

namespace Engine {

// The device wall clock. Frame deltas are not read from it: the caller of
// Runtime::RunFrame passes them, so tests step time instantly and exactly.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double UtcNowSeconds() const = 0;
    virtual int LocalUtcOffsetSeconds() const = 0;
};

// The system's clock and time zone, for the game binary.
class SystemClock final : public Clock {
public:
    double UtcNowSeconds() const override;
    int LocalUtcOffsetSeconds() const override;
};

// A settable clock for tests; Runtime::RunFrame advances it by each real delta.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(double utcNowSeconds = 1'700'000'000.0, int offsetSeconds = 0)
        : now_(utcNowSeconds), offset_(offsetSeconds) {}
    double UtcNowSeconds() const override { return now_; }
    int LocalUtcOffsetSeconds() const override { return offset_; }
    void Set(double utcNowSeconds) { now_ = utcNowSeconds; }
    void Advance(double seconds) { now_ += seconds; }
    void SetOffset(int offsetSeconds) { offset_ = offsetSeconds; }

private:
    double now_;
    int offset_;
};

}  // namespace Engine
