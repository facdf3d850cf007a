#include "BmpDecode.h"

namespace bmp {

namespace {

// Pixels of a stored row with its padding to a whole number of 32-bit words. Some writers encode
// that padding as pixels, so runs may reach into it.
int PaddedRowLength(int width, int bitCount) {
    return static_cast<int>((static_cast<std::int64_t>(width) * bitCount + 31) / 32 * 32 /
                            bitCount);
}

// Escapes that follow a zero count.
constexpr std::uint8_t kEndOfLine = 0;
constexpr std::uint8_t kEndOfBitmap = 1;
constexpr std::uint8_t kDelta = 2;

class RleDecoder {
  public:
    RleDecoder(const std::uint8_t* data, std::size_t size, int bitCount, int width, int height)
        : data_(data), size_(size), nibbles_(bitCount == 4), width_(width),
          rowLength_(PaddedRowLength(width, bitCount)), height_(height),
          indexes_(static_cast<std::size_t>(width) * height, 0) {}

    std::vector<std::uint8_t> Decode() {
        for (;;) {
            std::uint8_t count = Next();
            std::uint8_t second = Next();
            if (count > 0) {
                Run(count, second);
            } else if (second == kEndOfLine) {
                MoveTo(0, y_ + 1);
            } else if (second == kEndOfBitmap) {
                return std::move(indexes_);
            } else if (second == kDelta) {
                int dx = Next();
                int dy = Next();
                MoveTo(x_ + dx, y_ + dy);
            } else {
                Literal(second);
            }
        }
    }

  private:
    // A stream that ends before its end mark is a cut file.
    std::uint8_t Next() {
        if (pos_ >= size_)
            Invalid();
        return data_[pos_++];
    }

    // The position may reach the end of a stored row or the row after the last, but no further.
    void MoveTo(int x, int y) {
        if (x > rowLength_ || y > height_)
            Invalid();
        x_ = x;
        y_ = y;
    }

    // Room for `count` pixels from the current position within the current stored row.
    void CheckRoom(int count) const {
        if (y_ >= height_ || count > rowLength_ - x_)
            Invalid();
    }

    // Pixels in the row's padding are dropped.
    void Put(std::uint8_t index) {
        if (x_ < width_)
            indexes_[static_cast<std::size_t>(y_) * width_ + x_] = index;
        ++x_;
    }

    // `count` pixels of one byte's index, or alternating between its two nibbles.
    void Run(int count, std::uint8_t value) {
        CheckRoom(count);
        for (int i = 0; i < count; ++i)
            Put(nibbles_ ? (i % 2 == 0 ? value >> 4 : value & 0x0F) : value);
    }

    // `count` pixels given one by one, padded to a whole number of 16-bit words.
    void Literal(int count) {
        CheckRoom(count);
        int bytes = nibbles_ ? (count + 1) / 2 : count;
        std::uint8_t value = 0;
        for (int i = 0; i < count; ++i) {
            if (!nibbles_) {
                Put(Next());
            } else if (i % 2 == 0) {
                value = Next();
                Put(value >> 4);
            } else {
                Put(value & 0x0F);
            }
        }
        if (bytes % 2 == 1)
            Next();
    }

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
    bool nibbles_;
    int width_;
    int rowLength_;
    int height_;
    int x_ = 0;
    int y_ = 0;
    std::vector<std::uint8_t> indexes_;
};

} // namespace

std::vector<std::uint8_t> DecodeRle(const std::uint8_t* data, std::size_t size, int bitCount,
                                    int width, int height) {
    return RleDecoder(data, size, bitCount, width, height).Decode();
}

} // namespace bmp
