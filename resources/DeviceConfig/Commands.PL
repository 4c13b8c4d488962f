; Ready-made AT commands offered by the Commands, Policy and Schedule pages.
; One command per line: a label, "|" and the AT command. Lines beginning with ";" are comments.
