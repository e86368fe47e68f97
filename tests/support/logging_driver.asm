; SPDX-License-Identifier: GPL-3.0-or-later
; A sound driver for tests that writes down every request it is given.
;
; Entered as the game's driver is, with AH = request and AL = argument. It
; appends AX to a log at CS:0102 and counts the log's bytes in the word at
; CS:0100, where tests read them. Request 4 (an effect) with AL = n also
; makes one address write and n data writes, so that tests see port traffic.

bits 16
org 0

LOG_BYTES equ 0x100
LOG       equ 0x102
REQ_EFFECT equ 4

entry:
        mov bx, [cs:LOG_BYTES]
        mov [cs:bx+LOG], ax
        add word [cs:LOG_BYTES], 2
; Tests that put their own request 4 after the log start their code here.
effect:
        cmp ah, REQ_EFFECT
        jne done
        mov cl, al
        xor ch, ch
        mov dx, 0x388
        mov al, 0x20
        out dx, al
        jcxz done
        inc dx
again:
        out dx, al
        loop again
done:
        iret
