#pragma once
// Blowfish block cipher (64-bit blocks, 16 rounds, keys of 1 to 56 bytes; longer
// keys are accepted, bytes past the 72nd have no effect). Blocks are two 32-bit
// halves; how they map to bytes is the caller's business.
#include <cstddef>
#include <cstdint>

namespace qel::driver {

struct BlowfishContext {
  uint32_t P[18];
  uint32_t S[4][256];
};

// Key schedule. An empty key leaves the initial tables unkeyed.
void Blowfish_Init(BlowfishContext& ctx, const void* key, std::size_t keyLength);

uint32_t Blowfish_F(const BlowfishContext& ctx, uint32_t x);
void Blowfish_Encrypt(const BlowfishContext& ctx, uint32_t& left, uint32_t& right);
void Blowfish_Decrypt(const BlowfishContext& ctx, uint32_t& left, uint32_t& right);

// Zero the subkeys in a way the optimiser cannot drop.
void BlowfishWipe(BlowfishContext& ctx);

}  // namespace qel::driver
