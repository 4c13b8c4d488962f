# Writes OUTPUT as the licence text of LICENSE in a comment, then SCRIPT.
file(READ ${LICENSE} licence)
file(READ ${SCRIPT} script)
file(WRITE ${OUTPUT} "/*! jquery.qrcode 1.0.3, with its QR code generator\n${licence}*/\n${script}")
