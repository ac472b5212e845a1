source bench/keystroke_gen

blocks=$(gen blocks 2104 2000 2000 3 1)
measure "n 2000, 2000 random queries (block mode)" "$blocks" keystroke_reference
measure "n 2000, one query 1 2000 (direct)" "$(gen single 2105 2000 1 3 0)" keystroke_reference
measure "n 200, 2e5 queries (full precalc)" "$(gen small 2106 200 200000 3 1)" keystroke_reference
ones=$(gen ones 2107 2000 200000 0 1)
measure "2000 ones, 2e5 queries (equal)" "$ones" keystroke_reference
measure "2000 ones, 2e5 queries" "$ones" keystroke_ones
mixed=$(gen mixed 2108 2000 200000 -777 -777)
measure "2000 ones and a 2, 2e5 queries (divider)" "$mixed" keystroke_reference
measure "2000 ones and a 2, 2e5 queries" "$mixed" keystroke_mixed
plain=$(gen plain 2101 1000000 200 1000000000 1)
measure "n 1e6, 200 queries of random lengths" "$plain" keystroke_plain
