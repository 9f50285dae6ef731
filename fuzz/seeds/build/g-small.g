Comment
#d
   r:&  red    cervena
   0:   white
   1:*  #000000
: rows
1r 1
2
: columns
1r
1
1
: end
