#!/usr/bin/env python3
"""Prints the power-of-ten tables: for each m the extended value nearest to 10^m
(64-bit significand, ties to even), computed with exact integers."""


def nearest_extended(m):
    n = 10**m
    shift = n.bit_length() - 64
    if shift <= 0:
        sig, exp = n << -shift, 63 + shift
    else:
        q, r = divmod(n, 1 << shift)
        half = 1 << (shift - 1)
        if r > half or (r == half and q & 1):
            q += 1
        if q >> 64:
            q >>= 1
            shift += 1
        sig, exp = q, 63 + shift
    return 16383 + exp, sig


def table(name, ms):
    print(f"inline constexpr std::array<Extended, {len(ms)}> {name} = {{{{")
    for m in ms:
        e, s = nearest_extended(m)
        print(f"    {{0x{e:04X}, 0x{s:016X}}},  // 1e{m}")
    print("}};")


table("kPowersOfTen", range(0, 32))
print()
table("kPowersOfTenStep32", range(32, 512, 32))
print()
table("kPowersOfTenStep512", range(512, 5120, 512))
