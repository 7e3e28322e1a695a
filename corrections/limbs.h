#pragma once
// Unsigned integers of a fixed number of 64-bit limbs, for the fixed-point
// arithmetic of the engine's own power function: just the operations it
// needs, each exact or truncating (never rounding), so the result is the
// same on every processor.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "xcf/wide_ops.h"

namespace vxcf::detail {

template <std::size_t N> using Limbs = std::array<std::uint64_t, N>; // least significant first

template <std::size_t N> Limbs<N> limbsBit(unsigned position) {
    Limbs<N> r{};
    if (position < 64 * N) r[position / 64] = std::uint64_t{1} << (position % 64);
    return r;
}

template <std::size_t N> unsigned bitLength(const Limbs<N>& a) {
    for (std::size_t i = N; i-- > 0;)
        if (a[i] != 0)
            return static_cast<unsigned>(64 * i) + static_cast<unsigned>(std::bit_width(a[i]));
    return 0;
}

template <std::size_t N> int compare(const Limbs<N>& a, const Limbs<N>& b) {
    for (std::size_t i = N; i-- > 0;)
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    return 0;
}

// a += b modulo 2^(64N); returns the carry out.
template <std::size_t N> std::uint64_t addTo(Limbs<N>& a, const Limbs<N>& b) {
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < N; ++i) {
        const u128 s = u128{a[i]} + b[i] + carry;
        a[i] = halves::low(s);
        carry = halves::high(s);
    }
    return carry;
}

// a -= b modulo 2^(64N); returns the borrow out.
template <std::size_t N> std::uint64_t subtractFrom(Limbs<N>& a, const Limbs<N>& b) {
    std::uint64_t borrow = 0;
    for (std::size_t i = 0; i < N; ++i) {
        const std::uint64_t d = a[i] - b[i] - borrow;
        borrow = (a[i] < b[i] || (a[i] == b[i] && borrow)) ? 1 : 0;
        a[i] = d;
    }
    return borrow;
}

template <std::size_t N> Limbs<N> negated(Limbs<N> a) {
    Limbs<N> zero{};
    subtractFrom(zero, a);
    return zero;
}

// a / 2^s and a * 2^s (modulo 2^(64N)) for any s.
template <std::size_t N> Limbs<N> shiftedRight(const Limbs<N>& a, unsigned s) {
    Limbs<N> r{};
    const std::size_t whole = s / 64;
    const unsigned part = s % 64;
    for (std::size_t i = 0; i + whole < N; ++i) {
        r[i] = a[i + whole] >> part;
        if (part != 0 && i + whole + 1 < N) r[i] |= a[i + whole + 1] << (64 - part);
    }
    return r;
}
template <std::size_t N> Limbs<N> shiftedLeft(const Limbs<N>& a, unsigned s) {
    Limbs<N> r{};
    const std::size_t whole = s / 64;
    const unsigned part = s % 64;
    for (std::size_t i = whole; i < N; ++i) {
        r[i] = a[i - whole] << part;
        if (part != 0 && i > whole) r[i] |= a[i - whole - 1] >> (64 - part);
    }
    return r;
}

// The same value in M limbs: zero-extended, or cut to its low M limbs.
template <std::size_t M, std::size_t N> Limbs<M> resized(const Limbs<N>& a) {
    Limbs<M> r{};
    for (std::size_t i = 0; i < M && i < N; ++i)
        r[i] = a[i];
    return r;
}

// a * m, exactly.
template <std::size_t N> Limbs<N + 1> timesSmall(const Limbs<N>& a, std::uint64_t m) {
    Limbs<N + 1> r{};
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < N; ++i) {
        const u128 p = product64(a[i], m) + carry;
        r[i] = halves::low(p);
        carry = halves::high(p);
    }
    r[N] = carry;
    return r;
}

// floor(a / d) for d > 0.
template <std::size_t N> Limbs<N> dividedBySmall(const Limbs<N>& a, std::uint64_t d) {
    Limbs<N> q{};
    std::uint64_t rest = 0;
    for (std::size_t i = N; i-- > 0;) {
        const u128 cur = halves::join(rest, a[i]);
        q[i] = static_cast<std::uint64_t>(cur / d);
        rest = static_cast<std::uint64_t>(cur % d);
    }
    return q;
}

// floor(a * b / 2^shift), cut to N limbs.
template <std::size_t N>
Limbs<N> productShifted(const Limbs<N>& a, const Limbs<N>& b, unsigned shift) {
    Limbs<2 * N> p{};
    if constexpr (N == 2) { // the common case, written out
        const u128 low = product64(a[0], b[0]), high = product64(a[1], b[1]);
        const u128 cross1 = product64(a[0], b[1]), cross2 = product64(a[1], b[0]);
        const u128 middle = u128{halves::high(low)} + halves::low(cross1) + halves::low(cross2);
        const u128 top = high + halves::high(cross1) + halves::high(cross2) + halves::high(middle);
        p = {halves::low(low), halves::low(middle), halves::low(top), halves::high(top)};
    } else {
        for (std::size_t i = 0; i < N; ++i) {
            std::uint64_t carry = 0;
            for (std::size_t j = 0; j < N; ++j) {
                const u128 t = product64(a[i], b[j]) + p[i + j] + carry;
                p[i + j] = halves::low(t);
                carry = halves::high(t);
            }
            p[i + N] = carry;
        }
    }
    Limbs<N> r{};
    const std::size_t whole = shift / 64;
    const unsigned part = shift % 64;
    for (std::size_t k = 0; k < N && k + whole < 2 * N; ++k) {
        r[k] = p[k + whole] >> part;
        if (part != 0 && k + whole + 1 < 2 * N) r[k] |= p[k + whole + 1] << (64 - part);
    }
    return r;
}

// floor(num * 2^shift / den) for num < den, cut to N limbs.
template <std::size_t N>
Limbs<N> quotientShifted(std::uint64_t num, std::uint64_t den, unsigned shift) {
    Limbs<N> q{};
    std::uint64_t rest = num;
    // One quotient limb per 64 bits of shift, from the top; the partial
    // first step takes shift % 64 bits.
    const unsigned part = shift % 64;
    std::size_t position = shift / 64;
    if (part != 0) {
        const u128 cur = shiftLeft128(u128{rest}, part);
        if (position < N) q[position] = static_cast<std::uint64_t>(cur / den);
        rest = static_cast<std::uint64_t>(cur % den);
    }
    while (position-- > 0) {
        const u128 cur = halves::join(rest, 0);
        if (position < N) q[position] = static_cast<std::uint64_t>(cur / den);
        rest = static_cast<std::uint64_t>(cur % den);
    }
    return q;
}

} // namespace vxcf::detail
