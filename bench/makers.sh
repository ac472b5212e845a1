# The three test makers at 10^6 vertex pairs or 10^6 events. The vanishing-cells makers flush
# every line, so their time is mostly one write per line.
measure "1282 tests of 40 vertices, 999960 pairs" /dev/null clique_testmaker 51280 40 40 0 31 1 2
measure "1000 x 1000 grid, 10^6 events" /dev/null vanish_paritymaker -n 1000 -m 1000 -pts 1
measure "1000 x 1000, parity-keeping delays" /dev/null vanish_peelmaker -n 1000 -m 1000 -pts 1
measure "1000 x 1000, uniform delays" /dev/null vanish_peelmaker -n 1000 -m 1000 -pts 1 -strategy false
