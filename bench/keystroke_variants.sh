source bench/keystroke_gen

blocks=$(gen blocks 2104 2000 2000 3 1)
measure "n 2000, 2000 random queries" "$blocks" keystroke_blocks
measure "n 2000, one query 1 2000 (no head)" "$(gen single 2105 2000 1 3 0)" keystroke_blocks
measure "n 1000, 2e5 random queries" "$(gen every 2107 1000 200000 3 1)" keystroke_everystart
perquery=$(gen perquery 2108 2000 200 3 300)
measure "n 2000, 200 queries of 300" "$perquery" keystroke_cubic
measure "n 2000, 200 queries of 300" "$perquery" keystroke_quadratic
equal=$(gen equal 2109 2000 20 0 300)
measure "2000 ones, 20 queries of 300" "$equal" keystroke_cubic
measure "2000 ones, 20 queries of 300" "$equal" keystroke_quadratic
