#pragma once
#include <cmath>

// The K-weighting of loudness metering (ITU-R BS.1770): a high shelf of about +4 dB above
// 1.5 kHz (the head's effect) followed by a high-pass near 38 Hz, as two biquads designed for
// any sample rate. The squared output, averaged and weighted by channel, gives loudness in
// LUFS as -0.691 + 10 log10(mean square) with samples in full scale (-1..1).
namespace platform {

class KWeighting {
public:
    explicit KWeighting(double rate) {
        constexpr double kPi = 3.14159265358979323846;
        {  // the shelf
            const double k = std::tan(kPi * 1681.974450955533 / rate), q = 0.7071752369554196;
            const double vh = std::pow(10.0, 3.999843853973347 / 20.0), vb = std::pow(vh, 0.4996667741545416);
            const double a0 = 1.0 + k / q + k * k;
            shelf_ = {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
                      2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
        }
        {  // the high-pass
            const double k = std::tan(kPi * 38.13547087602444 / rate), q = 0.5003270373238773;
            const double a0 = 1.0 + k / q + k * k;
            highPass_ = {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
        }
    }

    double process(double x) { return highPass_.process(shelf_.process(x)); }

private:
    struct Biquad {
        double b0, b1, b2, a1, a2;
        double z1 = 0.0, z2 = 0.0;
        double process(double x) {
            const double y = b0 * x + z1;
            z1 = b1 * x - a1 * y + z2;
            z2 = b2 * x - a2 * y;
            return y;
        }
    };
    Biquad shelf_{}, highPass_{};
};

}  // namespace platform
