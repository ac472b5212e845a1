input=$WORK/vanish.txt
[ -s "$input" ] || python3 - "$input" <<'PY'
import random, sys
random.seed(3102)
n = m = 2000
# One time unit per event, each cell of the parity the token does not have then: nothing is ever
# caught, so every event is read and the search covers the whole grid.
same = [(x, y) for x in range(1, n + 1) for y in range(1, m + 1) if (x + y) % 2 == 0]
other = [(x, y) for x in range(1, n + 1) for y in range(1, m + 1) if (x + y) % 2 == 1]
for cells in (same, other):
    random.shuffle(cells)
    cells.sort(key=lambda cell: -(cell[0] + cell[1]))
with open(sys.argv[1], "w") as f:
    f.write(f"{n} {m} 1 1\n0\n")
    for a, b in zip(same, other):
        f.write(f"1 {a[0]} {a[1]}\n1 {b[0]} {b[1]}\n")
PY
measure "2000 x 2000 grid, 4e6 events, no catch" "$input" vanish_reference
