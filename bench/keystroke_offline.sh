source bench/keystroke_gen

measure "5000 ones, 2e5 queries" "$(gen uniform 2109 5000 200000 0 1)" keystroke_uniform
measure "n 2047, 2047 random queries" "$(gen offline 2110 2047 2047 3 1)" keystroke_offline
measure "n 2047, 2e4 queries (every left end)" "$(gen offline_all 2111 2047 20000 3 1)" \
  keystroke_offline
measure "1e6 ones, 2e4 queries (all equal)" "$(gen offline_ones 2112 1000000 20000 0 1)" \
  keystroke_offline
