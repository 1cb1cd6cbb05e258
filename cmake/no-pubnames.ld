/* Added to the default link script: drops the public-names index that g++ writes beside split
   debug information. Nothing reads it (gdb indexes the .dwo files itself), and the linker would
   copy it whole into every program: two thirds of a statically linked test program. */
SECTIONS { /DISCARD/ : { *(.debug_gnu_pubnames) *(.debug_gnu_pubtypes) } }
INSERT AFTER .comment;
