#pragma once

namespace ombrekin {

struct AccountFields;
struct ArenaData;

// Makes what came from a stream safe to play with. What is harmless is mended: afterwards no array is shorter than a
// fresh record's and no slot lacks its record. An index that is out of range is an nrbf::FormatError.

void MendOrRefuse(AccountFields& account);
void MendOrRefuse(ArenaData& party);

} // namespace ombrekin
