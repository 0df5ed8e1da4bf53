#pragma once
// A reward pair: a goods id and a count.
class GoodsDat {
public:
    int goodId = 0;
    int count = 0;

    GoodsDat() = default;
    GoodsDat(int p_goodId, int p_count) : goodId(p_goodId), count(p_count) {}

    friend bool operator==(const GoodsDat&, const GoodsDat&) = default;
};
