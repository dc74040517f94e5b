// SPDX-License-Identifier: GPL-3.0-or-later
#include "text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace pausaro::text {

namespace {

// Blanks, tabs and line feeds are skipped before the number and between any two of its characters.
bool isSkipped(QChar c)
{
    // A carriage return is not in the set, so it ends a number instead of being stepped over.
    const char16_t u = c.unicode();
    return u == u' ' || u == u'\t' || u == u'\n';
}

// ASCII digits only. QChar::isDigit() also accepts the digits of other scripts, which would break
// the casts to char and the subtraction of '0' in decimalValue().
bool isDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    // Also the answer for the null character that Cursor::peek() gives at the end.
    return -1;
}

// Walks a text, stepping over skipped characters.
class Cursor
{
public:
    // Only the text's data pointer is kept, so the text must outlive the cursor and stay
    // unmodified. The first skip() puts peek() on a meaningful character from the start.
    explicit Cursor(const QString &text)
        : m_data(text.constData())
        , m_size(text.size())
    {
        skip();
    }

    bool atEnd() const { return m_pos >= m_size; }
    // The null character at the end matches no sign, digit or letter, so the parsers can test
    // peek() without asking atEnd() first.
    QChar peek() const { return atEnd() ? QChar() : m_data[m_pos]; }
    void next()
    {
        // Moves without a bounds check: call it only when peek() has matched a character or
        // atEnd() is false.
        ++m_pos;
        skip();
    }

private:
    void skip()
    {
        while (m_pos < m_size && isSkipped(m_data[m_pos]))
            ++m_pos;
    }

    const QChar *m_data;
    qsizetype m_size;
    qsizetype m_pos = 0;
};

// &H and &O: a value that fits 16 bits is read as a signed 16-bit number (&HFFFF is -1), one that fits
// 32 bits as a signed 32-bit number (&HFFFFFFFF is -1); anything wider is out of range.
double radixValue(Cursor &c, int radix, bool *outOfRange)
{
    quint64 value = 0;
    bool tooWide = false;
    for (; !c.atEnd(); c.next()) {
        const int d = hexDigit(c.peek());
        if (d < 0 || d >= radix)
            break;
        // Accumulation stops once the value passes 32 bits, so the 64-bit value cannot overflow
        // however many digits follow; those are still read past.
        if (!tooWide) {
            value = value * radix + d;
            tooWide = value > 0xFFFFFFFFull;
        }
    }
    if (tooWide) {
        if (outOfRange)
            *outOfRange = true;
        return 0;
    }
    // The size of the value decides, not the number of digits: &H8000 and &H00008000 both give
    // -32768, while &H10000 gives 65536. No digits at all gives 0.
    if (value <= 0xFFFF)
        return static_cast<qint16>(static_cast<quint16>(value));
    return static_cast<qint32>(static_cast<quint32>(value));
}

// Enough significant digits for from_chars to round correctly; beyond them only whether a non-zero digit
// was dropped matters, kept as one trailing sticky digit.
constexpr std::size_t kMaxDigits = 800;
// Capping at each digit keeps exponent * 10 + 9 well inside 64 bits.
constexpr qint64 kExponentCap = 1'000'000'000;

// Gathers the significant digits and a power of ten, then lets from_chars do the one rounding,
// free of the locale. "12.50" becomes digits "1250" with exp10 -2, read as "1250e-2", which is
// 12.5.
double decimalValue(Cursor &c, bool *outOfRange)
{
    bool negative = false;
    if (c.peek() == u'+' || c.peek() == u'-') {
        negative = c.peek() == u'-';
        c.next();
    }

    // value = digits × 10^exp10
    std::string digits;
    bool dropped = false;
    qint64 exp10 = 0;
    auto addDigit = [&](char d, bool fraction) {
        // Leading zeros are not stored, but those after the point still shift the exponent: "0.05"
        // gives digits "5" and exp10 -2.
        if (digits.empty() && d == '0') {
            if (fraction)
                --exp10;
            return;
        }
        if (digits.size() < kMaxDigits) {
            digits.push_back(d);
            if (fraction)
                --exp10;
        } else {
            // A digit that is not kept still multiplies the value by ten when it stands before the
            // point; after the point it changes no exponent.
            dropped = dropped || d != '0';
            if (!fraction)
                ++exp10;
        }
    };

    for (; isDigit(c.peek()); c.next())
        addDigit(static_cast<char>(c.peek().unicode()), false);
    if (c.peek() == u'.') {
        c.next();
        for (; isDigit(c.peek()); c.next())
            addDigit(static_cast<char>(c.peek().unicode()), true);
    }

    // The letter is consumed even when no digits follow it, so "5e" is simply 5.
    const char16_t e = c.peek().unicode();
    if (e == u'e' || e == u'E' || e == u'd' || e == u'D') {
        c.next();
        bool expNegative = false;
        if (c.peek() == u'+' || c.peek() == u'-') {
            expNegative = c.peek() == u'-';
            c.next();
        }
        qint64 exponent = 0;
        for (; isDigit(c.peek()); c.next())
            exponent = std::min(kExponentCap, exponent * 10 + (c.peek().unicode() - u'0'));
        exp10 += expNegative ? -exponent : exponent;
    }

    // Nothing but zeros, or no digits: the result is 0 whatever the exponent, so "0e999" is not
    // out of range.
    if (digits.empty())
        return 0;
    if (dropped) {
        // The extra 1 sits one place below the kept digits, so a value just above a halfway point
        // does not pass for an exact tie.
        digits.push_back('1');
        --exp10;
    }

    // Decimal magnitude: the value lies in [10^(magnitude-1), 10^magnitude).
    const qint64 magnitude = exp10 + qint64(digits.size());
    // Far outside what a double can hold, about 1.8e308 at the top and 4.9e-324 at the bottom, so
    // the answer is known without from_chars.
    if (magnitude > 400) {
        if (outOfRange)
            *outOfRange = true;
        return 0;
    }
    if (magnitude < -400)
        return 0;

    digits.push_back('e');
    digits += std::to_string(exp10);
    double value = 0;
    const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars gives the same error for too large and too small. The magnitude tells them apart:
    // 1e309 has 310 and is flagged, 1e-330 has -329 and quietly becomes 0.
    if (ec == std::errc::result_out_of_range) {
        if (magnitude > 0) {
            if (outOfRange)
                *outOfRange = true;
        }
        return 0;
    }
    if (ec != std::errc() || !std::isfinite(value)) {
        if (outOfRange)
            *outOfRange = true;
        return 0;
    }
    return negative ? -value : value;
}

// Rounds half to even without depending on the floating-point rounding mode.
double roundHalfEven(double value)
{
    const double r = std::round(value); // half away from zero
    // An exact tie goes to the even neighbour: 2.5 gives 2 * round(1.25) = 2, and 3.5 gives 2 *
    // round(1.75) = 4.
    if (std::fabs(r - value) == 0.5)
        return 2.0 * std::round(value / 2.0);
    return r;
}

// The range is checked after rounding and before the cast, which is undefined for a value that
// does not fit. For 16 bits, 32767.4 gives 32767, 32767.5 rounds to 32768 and is refused, and
// -32768.5 rounds to -32768 and is accepted.
template<typename Int>
std::optional<Int> toInt(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double r = roundHalfEven(value);
    if (r < double(std::numeric_limits<Int>::min()) || r > double(std::numeric_limits<Int>::max()))
        return std::nullopt;
    return static_cast<Int>(r);
}

// value rounded half away from zero to `decimals` places, from its shortest round-trip decimal form, so
// that 1.005 (stored as 1.00499999...) gives "1.01" as it reads. At least `minInt` integer digits.
QString fixed(double value, int decimals, int minInt)
{
    if (!std::isfinite(value))
        return QString();

    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
    // buf: d[.ddd]e±xx
    std::string mantissa;
    const char *p = buf;
    for (; p < res.ptr && *p != 'e'; ++p)
        if (*p != '.')
            mantissa.push_back(*p);
    int exponent = 0;
    const char *e = p + 1;
    // from_chars accepts a minus sign but not a plus.
    if (e < res.ptr && *e == '+')
        ++e;
    std::from_chars(e, res.ptr, exponent);

    // Digits of the value scaled by 10^decimals, as a whole number: integer digits = exponent + 1.
    const int keep = exponent + 1 + decimals; // digits of mantissa kept before rounding
    std::string whole;
    bool roundUp = false;
    // The first digit lies at least two places below the last one shown, as with 0.0004 at two
    // places, so it cannot round up.
    if (keep < 0) {
        whole = "0";
    } else {
        for (int i = 0; i < keep; ++i)
            whole.push_back(i < int(mantissa.size()) ? mantissa[i] : '0');
        roundUp = keep < int(mantissa.size()) && mantissa[keep] >= '5';
        if (whole.empty())
            whole = "0";
    }
    if (roundUp) {
        // Carries through trailing nines; when all are nines a new leading 1 is needed: 9.995 at
        // two places goes from "999" to "1000", written "10.00".
        int i = int(whole.size()) - 1;
        for (; i >= 0 && whole[i] == '9'; --i)
            whole[i] = '0';
        if (i < 0)
            whole.insert(whole.begin(), '1');
        else
            ++whole[i];
    }

    // The padding also guarantees at least `decimals` digits, without which intDigits below would
    // wrap around: 0.05 gives "5", padded to "005" and written "0.05".
    const std::size_t width = std::size_t(minInt + decimals);
    if (whole.size() < width)
        whole.insert(whole.begin(), width - whole.size(), '0');
    // Tested on the rounded digits, so -0.004 at two places is "0.00" without a sign.
    const bool isZero = whole.find_first_not_of('0') == std::string::npos;

    QString out;
    out.reserve(qsizetype(whole.size()) + 2);
    if (value < 0 && !isZero)
        out += QLatin1Char('-');
    const std::size_t intDigits = whole.size() - std::size_t(decimals);
    out += QLatin1String(whole.data(), qsizetype(intDigits));
    if (decimals > 0) {
        out += QLatin1Char('.');
        out += QLatin1String(whole.data() + intDigits, decimals);
    }
    return out;
}

QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

double val(const QString &text, bool *outOfRange)
{
    // Cleared first, so a flag left set by an earlier call does not carry over.
    if (outOfRange)
        *outOfRange = false;
    Cursor c(text);
    if (c.peek() == u'&') {
        c.next();
        const char16_t p = c.peek().unicode();
        if (p == u'h' || p == u'H') {
            c.next();
            return radixValue(c, 16, outOfRange);
        }
        if (p == u'o' || p == u'O') {
            c.next();
            return radixValue(c, 8, outOfRange);
        }
        return 0;
    }
    const double v = decimalValue(c, outOfRange);
    return v == 0 ? 0.0 : v; // no negative zero
}

std::optional<qint16> toInt16(double value)
{
    return toInt<qint16>(value);
}

std::optional<qint32> toInt32(double value)
{
    return toInt<qint32>(value);
}

std::optional<qint16> int16Value(const QString &text)
{
    bool outOfRange = false;
    const double v = val(text, &outOfRange);
    // Without this test a text such as "1e999" would pass as a valid 0.
    if (outOfRange)
        return std::nullopt;
    return toInt16(v);
}

QString numberText(double value)
{
    // Negative zero compares equal to 0 and so also comes out as "0".
    if (value == 0)
        return QStringLiteral("0");
    // 15 significant digits; exponent form when the exponent is below -4 or at least 15 ("1E+20").
    return QString::number(value, 'G', 15);
}

QString format00(double value)
{
    return fixed(value, 0, 2);
}

QString format0_00(double value)
{
    return fixed(value, 2, 1);
}

QString format0_0(double value)
{
    return fixed(value, 1, 1);
}

QString dateDdMmYy(const QDate &date)
{
    if (!date.isValid())
        return QString();
    // The remainder of a negative year is negative in C++; adding 100 brings it into 0..99, so
    // year -44 gives 56.
    const int yy = ((date.year() % 100) + 100) % 100;
    return twoDigits(date.day()) + QLatin1Char('/') + twoDigits(date.month()) + QLatin1Char('/') + twoDigits(yy);
}

QString time24(const QTime &time)
{
    if (!time.isValid())
        return QString();
    return twoDigits(time.hour()) + QLatin1Char(':') + twoDigits(time.minute()) + QLatin1Char(':')
        + twoDigits(time.second());
}

QString logTimestamp(const QDateTime &at)
{
    if (!at.isValid())
        return QString();
    return dateDdMmYy(at.date()) + QLatin1Char(' ') + time24(at.time());
}

QString csvLine(const QStringList &fields)
{
    QStringList quoted;
    for (QString field : fields) {
        // Done before the quoting, so the apostrophe ends up inside the quotes: =A1,B1 is written
        // as "'=A1,B1".
        if (!field.isEmpty() && QStringLiteral("=+-@").contains(field.front()))
            field.prepend(QLatin1Char('\''));
        if (field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('"')) || field.contains(QLatin1Char('\n'))
            || field.contains(QLatin1Char('\r'))) {
            // Inner quotes are doubled before the outer pair is added, or the outer pair would be
            // doubled too.
            field.replace(QLatin1String("\""), QLatin1String("\"\""));
            field = QLatin1Char('"') + field + QLatin1Char('"');
        }
        quoted.append(field);
    }
    return quoted.join(QLatin1Char(',')) + QStringLiteral("\r\n");
}

} // namespace pausaro::text
