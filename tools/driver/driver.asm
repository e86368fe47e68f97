; The free data set's sound driver. Entered as an interrupt handler with
; AH = request and AL = argument; this first version only returns.
bits 16
org 0
        iret
