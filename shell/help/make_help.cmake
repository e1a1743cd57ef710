# Writes a help file as the shell's viewer reads it: the first line holds
# the total number of lines (itself included), then the text, CR LF ended.
file(STRINGS ${SRC} lines)
list(LENGTH lines n)
math(EXPR total "${n} + 1")
set(out "${total}\r\n")
foreach(line IN LISTS lines)
  string(APPEND out "${line}\r\n")
endforeach()
file(WRITE ${DST} "${out}")
