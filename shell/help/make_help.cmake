# Writes a help file as the shell's viewer reads it: the first line holds
# the total number of lines (itself included), then the text, CR LF ended.
file(READ ${SRC} text)
string(REPLACE "\r\n" "\n" text "${text}")
if(NOT text MATCHES "\n$")
  string(APPEND text "\n")
endif()
string(REGEX MATCHALL "\n" breaks "${text}")
list(LENGTH breaks n)
math(EXPR total "${n} + 1")
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE ${DST} "${total}\r\n${text}")
