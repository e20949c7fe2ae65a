#include "common/cipher.h"

#include <gtest/gtest.h>

namespace ruzaduvo::common {
namespace {

TEST(Cipher, RoundTripsEveryLengthAndIsStable) {
  for (std::uint16_t key : {0, 1, 0x1234, 0xFFFF}) {
    std::string text;
    for (int length = 0; length < 20; ++length) {
      const std::string enciphered = Encipher(text, key);
      EXPECT_EQ(enciphered, Encipher(text, key));
      EXPECT_EQ(enciphered.find('='), std::string::npos);
      EXPECT_EQ(enciphered.size(), (length * 4 + 2) / 3);
      auto back = Decipher(enciphered, key);
      ASSERT_TRUE(back.has_value());
      EXPECT_EQ(*back, text);
      text += static_cast<char>(length * 37 + 200);  // every byte value range
    }
  }
}

TEST(Cipher, FollowsTheKeyedScramble) {
  // Reference values worked out independently of this code: each byte is
  // XORed with the key's high byte, then k = ((c + k) * 94124 + 10676) mod 65536,
  // and the scrambled bytes are written in base 64 without padding.
  EXPECT_EQ(Encipher("AB", 0x0100), "QII");
  EXPECT_EQ(Encipher("password", 0x5A3C), "KkFDGkyeDtg");
  EXPECT_EQ(Decipher("KkFDGkyeDtg", 0x5A3C).value(), "password");
  EXPECT_NE(Decipher("KkFDGkyeDtg", 0x5A3D).value(), "password");
}

TEST(Cipher, GarbageGivesNothing) {
  EXPECT_FALSE(Decipher("abc$", 7).has_value());
  EXPECT_FALSE(Decipher("abcde", 7).has_value());  // a lone final character
  EXPECT_FALSE(Decipher("ab cd", 7).has_value());
  EXPECT_TRUE(Decipher("", 7).has_value());
  EXPECT_TRUE(Decipher("QUJD==", 0).has_value());  // padding is tolerated
}

}  // namespace
}  // namespace ruzaduvo::common
